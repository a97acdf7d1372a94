// Groups of countries, spelled as in the data. It lists some disputed ground on its own (Kosovo,
// N. Cyprus, Siachen Glacier, Somaliland, W. Sahara), which must be named too or would be left out.

export const NORTHERN_EUROPE = [
  'Åland', 'Belarus', 'Belgium', 'Czechia', 'Denmark', 'Estonia', 'Faeroe Is.', 'Finland',
  'Germany', 'Guernsey', 'Iceland', 'Ireland', 'Isle of Man', 'Jersey', 'Latvia', 'Lithuania',
  'Luxembourg', 'Moldova', 'Netherlands', 'Norway', 'Poland', 'Russia', 'Slovakia', 'Sweden',
  'Ukraine', 'United Kingdom',
];

export const SOUTHERN_EUROPE = [
  'Albania', 'Andorra', 'Austria', 'Bosnia and Herz.', 'Bulgaria', 'Croatia', 'Cyprus', 'France',
  'Greece', 'Hungary', 'Italy', 'Kosovo', 'Liechtenstein', 'Macedonia', 'Malta', 'Monaco',
  'Montenegro', 'N. Cyprus', 'Portugal', 'Romania', 'San Marino', 'Serbia', 'Slovenia', 'Spain',
  'Switzerland', 'Vatican',
];

export const LEVANT = ['Israel', 'Jordan', 'Lebanon', 'Palestine', 'Syria'];

export const ARABIA = [
  'Bahrain', 'Iraq', 'Kuwait', 'Oman', 'Qatar', 'Saudi Arabia', 'United Arab Emirates', 'Yemen',
];

export const NORTH_AFRICA = ['Algeria', 'Egypt', 'Libya', 'Morocco', 'Tunisia', 'W. Sahara'];

export const SUB_SAHARAN_AFRICA = [
  'Angola', 'Benin', 'Botswana', 'Burkina Faso', 'Burundi', 'Cabo Verde', 'Cameroon',
  'Central African Rep.', 'Chad', 'Comoros', 'Congo', "Côte d'Ivoire", 'Dem. Rep. Congo',
  'Djibouti', 'Eq. Guinea', 'Eritrea', 'eSwatini', 'Ethiopia', 'Gabon', 'Gambia', 'Ghana', 'Guinea',
  'Guinea-Bissau', 'Kenya', 'Lesotho', 'Liberia', 'Madagascar', 'Malawi', 'Mali', 'Mauritania',
  'Mauritius', 'Mozambique', 'Namibia', 'Niger', 'Nigeria', 'Rwanda', 'S. Sudan', 'Senegal',
  'Sierra Leone', 'Somalia', 'Somaliland', 'South Africa', 'Sudan', 'São Tomé and Principe',
  'Tanzania', 'Togo', 'Uganda', 'Zambia', 'Zimbabwe',
];

export const CENTRAL_AMERICA = [
  'Belize', 'Costa Rica', 'El Salvador', 'Guatemala', 'Honduras', 'Nicaragua', 'Panama',
];

export const CENTRAL_ASIA = [
  'Kazakhstan', 'Kyrgyzstan', 'Tajikistan', 'Turkmenistan', 'Uzbekistan',
];

export const SOUTH_ASIA = [
  'Afghanistan', 'Bangladesh', 'Bhutan', 'India', 'Iran', 'Nepal', 'Pakistan', 'Siachen Glacier',
  'Sri Lanka',
];

export const EAST_ASIA = [
  'China', 'Hong Kong', 'Japan', 'Macao', 'Mongolia', 'North Korea', 'South Korea', 'Taiwan',
];

export const SOUTHEAST_ASIA = [
  'Brunei', 'Cambodia', 'Indonesia', 'Laos', 'Malaysia', 'Myanmar', 'Philippines', 'Singapore',
  'Thailand', 'Timor-Leste', 'Vietnam',
];
